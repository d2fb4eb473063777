// Mouse handling of the main window's table (being written).
