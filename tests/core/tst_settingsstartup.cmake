verdanto_test_uses_keyring(${TEST_TARGET})
