# The loopback stand-in of the translation service comes from the test support code.
verdanto_link(${BENCH_TARGET} VerdantoCore verdanto_test_support)
