# The key entered in the preferences goes to the credential store.
verdanto_test_uses_keyring(${TEST_TARGET})
