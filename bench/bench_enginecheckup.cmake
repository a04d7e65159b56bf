verdanto_link(${BENCH_TARGET} VerdantoCore verdanto_test_projects)
