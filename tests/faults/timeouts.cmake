# ctest time limits of the fault tests (the storm is long on purpose; the sanitizer build is slower).
# Included after the discovered tests; a test that is not there is passed over.
set_tests_properties(MouseStorm.StateStaysSoundUnderRandomEventsAndCommands PROPERTIES TIMEOUT 300)
