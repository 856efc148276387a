#include "scenes/Shop.h"
#include "stb_truetype.h"
#include "tests/support/Fake.h"
#include <vector>
