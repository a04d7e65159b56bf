# The loopback stand-in of the translation service and the project builder come from the
# test support code.
verdanto_link(${BENCH_TARGET} VerdantoCore verdanto_test_projects)
