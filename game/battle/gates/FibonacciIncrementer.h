// The need counts of the treasure gates: 10 plus the Fibonacci numbers, one sequence
// shared by every treasure gate of the program.
#pragma once

namespace zc {

class FibonacciIncrementer {
public:
    static inline int cardinal = 10; ///< added to every sequence value
    static inline int prev1 = 0;
    static inline int prev2 = 1;
    static inline int currentValue = 1; ///< the last sequence number produced

    /// Back to the start: the next results are 11, 12, 13, 15, 18, ...
    static void Init();
    /// The next need count: cardinal plus the next Fibonacci number.
    static int IncrementFibonacci();
};

} // namespace zc
