// The application shell (being written).
