#pragma once

/// Applies `macro` to each of up to about eighty arguments.
#define ZV_FOR_EACH(macro, ...) __VA_OPT__(ZV_RESCAN_64(ZV_FOR_EACH_STEP(macro, __VA_ARGS__)))

// The preprocessor does not recurse, so each step leaves the next one behind to be expanded by a further scan.
#define ZV_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(ZV_FOR_EACH_AGAIN ZV_PARENTHESES(macro, __VA_ARGS__))
#define ZV_FOR_EACH_AGAIN() ZV_FOR_EACH_STEP
#define ZV_PARENTHESES ()
#define ZV_RESCAN_64(...) ZV_RESCAN_16(ZV_RESCAN_16(ZV_RESCAN_16(ZV_RESCAN_16(__VA_ARGS__))))
#define ZV_RESCAN_16(...) ZV_RESCAN_4(ZV_RESCAN_4(ZV_RESCAN_4(ZV_RESCAN_4(__VA_ARGS__))))
#define ZV_RESCAN_4(...) ZV_RESCAN(ZV_RESCAN(ZV_RESCAN(ZV_RESCAN(__VA_ARGS__))))
#define ZV_RESCAN(...) __VA_ARGS__

#define ZV_JOIN(a, b) ZV_JOIN_EXPANDED(a, b)
#define ZV_JOIN_EXPANDED(a, b) a##b
