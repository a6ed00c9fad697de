// Only there so that the shared headers of the tests have a target to be built in.
