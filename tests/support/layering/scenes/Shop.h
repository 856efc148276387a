#pragma once
#include "platform/Store.h"
