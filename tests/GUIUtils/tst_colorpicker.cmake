# Sampling the screen needs a real X server.
verdanto_test_on_xvfb(${TEST_TARGET} FUNCTIONS grabSamplesAKnownColourWindowOnX)
