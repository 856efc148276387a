#include "scenes/Shop.h"
#include "tests/support/Fake.h"
#include <vector>
#include "stb_truetype.h"
