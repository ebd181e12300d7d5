#pragma once

#include "engine/records/Json.h"

#include <functional>
#include <map>
#include <string>

namespace Kel {

class Driver;

/// One measurement of kel-bench. Each registers itself with KEL_BENCHMARK.
struct Benchmark {
    std::string description;
    /// Gives the figures, which are printed as one line of JSON.
    std::string (*run)();
    /// Its options, each a positive number that holds its default.
    std::map<std::string, int*> options;

    static std::map<std::string, Benchmark>& All();
};

/// The processor time of this thread that a piece of work takes.
double MeasureMilliseconds(const std::function<void()>& _work);

/// Enough digits to compare with the limits, and no more.
double Round(double _value);
/// A figure beside the most it may be: {"value":…,"limit":…,"holds":…}.
Json Judge(double _value, double _limit);
/// Whether every figure that Judge made in it, at any depth, holds.
bool AllHold(const Json& _figures);

/// The most of a process's memory that was ever resident, in megabytes; "self" is this one.
double ReadPeakResidentMegabytes(const std::string& _process = "self");

/// Since the kernel started this process, by the wall clock, to a hundredth of a second.
double SecondsSinceProcessStart();

/// Runs a driver command, and throws when it fails.
Json Do(Driver& _driver, const std::string& _command);

#define KEL_BENCHMARK(name, function, description, ...)                                                                \
    static const bool IS_BENCHMARK_##function =                                                                        \
        Benchmark::All().emplace(name, Benchmark{description, &function, __VA_ARGS__}).second;

} // namespace Kel
