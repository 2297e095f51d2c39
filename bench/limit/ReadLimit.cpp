// kavrin_read_limit FILE: walks the string file's records at the limit
// (ReadLimit.h) and says how many it found; status 1 when it cannot read it.
#include "ReadLimit.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const long walked = kavrin::bench::WalkRecordsAtTheLimit(argv[1]);
    if (walked < 0)
        return 1;
    std::printf("%ld\n", walked);
    return 0;
}
