verdanto_link(${BENCH_TARGET} VerdantoCore)
