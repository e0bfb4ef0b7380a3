#pragma once

#include <functional>

#include "platform/data_node.h"
#include "platform/task.h"

// The backend's tree, as the signed-in player may read and write it. Calls reach it in the order they were made.
namespace Database {

// Fails when the writes kept on this device cannot be read or stored.
Task<> CheckDependencies();

// Sees every write made before it. Fails when it is refused, or when the backend stays out of reach for some seconds.
Task<DataNode> Read(const DataPath& path);

// The writes of one frame apply together. They are kept on the device, also across runs, until the backend has them on
// disk; the task fails only when the write is refused. Writing the empty node deletes.
Task<> Write(const DataPath& path, DataNode value);

// Reports the value now and after every change, for as long as `owner` lives, also across a lost link.
void Listen(const DataPath& path, const Object* owner, std::function<void(const DataNode&)> onValue);

}  // namespace Database
