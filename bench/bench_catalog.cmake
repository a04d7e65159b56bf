verdanto_link(${BENCH_TARGET} VerdantoCatalog)
