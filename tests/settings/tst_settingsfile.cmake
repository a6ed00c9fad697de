# The read-only folder case re-runs a copy of this test as the user nobody
# through setpriv (util-linux) when it runs as root.
quizhall_add_test(tst_settingsfile SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_settingsfile.cpp LIBS quizhall_settings)
