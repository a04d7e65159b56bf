# The lock test runs a second process that takes or tries the same lock.
verdanto_add_test_helper(TEST ${TEST_TARGET} NAME projectfilelocker_holder
  DEFINE LOCK_HOLDER_EXECUTABLE LIBS QuorvUtils)
