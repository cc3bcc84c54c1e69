#pragma once
// What is wrong with the local disk, as the sync icon and sheet tell it.

enum class LocalStoreFault { none, notWritable, diskFull };
