#pragma once
// The arbitrary-size integer of the big-number helpers.

#include <boost/multiprecision/cpp_int.hpp>

namespace kitbase {

using BigInt = boost::multiprecision::cpp_int;

}  // namespace kitbase
