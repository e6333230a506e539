// Looking a row up by its id in one of the program's tables (menu commands, tool-bar buttons,
// pop-up picks): every such table is an array of rows with an `id` field.
#pragma once

#include <cstddef>

// The first row whose id is `id`, or nullptr.
template <typename Row, size_t N>
const Row* FindRow(const Row (&table)[N], int id) {
    for (const Row& row : table)
        if (row.id == id) return &row;
    return nullptr;
}

// The same over `count` rows from `rows`.
template <typename Row>
const Row* FindRow(const Row* rows, int count, int id) {
    for (int i = 0; i < count; ++i)
        if (rows[i].id == id) return &rows[i];
    return nullptr;
}
