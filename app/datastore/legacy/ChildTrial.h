#pragma once

#include <QtGlobal>
#include <functional>

// Runs trial in a child process (fork: nothing to start; the child only runs trial and
// leaves) under a time limit and a limit on the memory it may add, so that an outside
// library that crashes, loops or eats memory on a damaged file harms only the child.
// True only when the child was seen to end on its own with trial having returned true;
// false when trial returned false, crashed, came within a small margin of its memory limit
// (even if it then returned true), was still busy at the time limit (then the child is
// killed), or when the child's end could not be learnt (collected elsewhere, or waiting for
// it failed): a verdict that was not seen is never a pass. When no child can be made, even
// after a few tries, there is no verdict at all and a LegacyError (an error, not a fault)
// says so: the file must not be opened untried.
bool succeedsInChild(const std::function<bool()> &trial, int timeLimitMs, qint64 memoryLimit);
