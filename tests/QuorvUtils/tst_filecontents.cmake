# The save-file test runs a second process that is killed in the middle of a save.
verdanto_add_test_helper(TEST ${TEST_TARGET} NAME killed_save DEFINE KILLED_SAVE_EXECUTABLE
  LIBS QuorvUtilsCore)
