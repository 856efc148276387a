#pragma once
// Marks an operation that developers start by hand while building scenes; the running game never calls it.

struct ButtonAttribute {};
