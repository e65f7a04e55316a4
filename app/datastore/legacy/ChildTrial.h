#pragma once

#include <QtGlobal>
#include <functional>

// Runs trial in a child process (fork: nothing to start; the child only runs trial and
// leaves) under a time limit and a limit on the memory it may add, so that an outside
// library that crashes, loops or eats memory on a damaged file harms only the child.
// True when trial returned true; false when it returned false, crashed, came within a
// small margin of its memory limit (even if it then returned true) or was still busy at
// the time limit (then the child is killed). When no child can be made, or its end was
// collected elsewhere, there is no verdict and the answer is true.
bool succeedsInChild(const std::function<bool()> &trial, int timeLimitMs, qint64 memoryLimit);
