# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""numpy.busday_count over the spans bench_workingdays gives, for the figures side by side.

Reads from standard input: a line of holiday dates (ISO, blank-separated), then one line per span
"first last expected" (ISO dates, both included, and the library's count). Prints
"<ns per call> <ns per span vectorised> <spans that disagree>".
"""
import sys
import time

import numpy as np


def main():
    holidays = sys.stdin.readline().split()
    spans = [line.split() for line in sys.stdin if line.strip()]
    first = np.array([s[0] for s in spans], dtype="datetime64[D]")
    # busday_count counts from the first day up to, not including, the end.
    end = np.array([s[1] for s in spans], dtype="datetime64[D]") + np.timedelta64(1, "D")
    expected = np.array([int(s[2]) for s in spans])
    calendar = np.busdaycalendar(weekmask="1111100", holidays=holidays)
    wrong = int(np.count_nonzero(np.busday_count(first, end, busdaycal=calendar) != expected))

    calls = 0
    least = float("inf")
    for _ in range(5):
        start = time.perf_counter_ns()
        for a, b in zip(first, end):
            np.busday_count(a, b, busdaycal=calendar)
        least = min(least, time.perf_counter_ns() - start)
        calls = len(first)
    per_call = least / calls

    many_first = np.tile(first, 1000)
    many_end = np.tile(end, 1000)
    least = float("inf")
    for _ in range(5):
        start = time.perf_counter_ns()
        np.busday_count(many_first, many_end, busdaycal=calendar)
        least = min(least, time.perf_counter_ns() - start)
    per_span = least / len(many_first)
    print(f"{per_call:.1f} {per_span:.2f} {wrong}")


if __name__ == "__main__":
    main()
