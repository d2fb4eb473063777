// The table view on Qt (being written).
