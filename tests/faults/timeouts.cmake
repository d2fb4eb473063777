# SPDX-License-Identifier: GPL-3.0-or-later
# ctest time limits of the fault tests (the storm is long on purpose; the sanitizer build is slower).
# Included after the discovered tests; a test that is not there is passed over.
foreach(block 0 1 2 3)
  set_tests_properties(Seeds/MouseStorm.StateStaysSoundUnderRandomEventsAndCommands/${block} PROPERTIES TIMEOUT 240)
endforeach()
foreach(block 0 1)
  set_tests_properties(Seeds/KeysAndMouseStorm.StateStaysSoundUnderRandomKeysEventsAndCommands/${block} PROPERTIES TIMEOUT 240)
endforeach()
