#pragma once

// The game, the messages and the backend share one kind of tree.
#include "wire/data_node.h"
