// The treasure gates' shared need-count sequence.
#include "game/battle/gates/FibonacciIncrementer.h"

namespace zc {

void FibonacciIncrementer::Init() {
    cardinal = 10;
    prev1 = 0;
    prev2 = 1;
    currentValue = 1;
}

int FibonacciIncrementer::IncrementFibonacci() {
    int sum = prev1 + prev2;
    prev1 = prev2;
    prev2 = sum;
    currentValue = sum;
    return cardinal + sum;
}

} // namespace zc
