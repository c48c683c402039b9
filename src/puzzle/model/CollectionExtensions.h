/*
 * Treats a null pointer like an empty collection, testing it first.
 */
#pragma once

namespace plenora::CollectionExtensions {

template <class Collection>
bool IsNullOrEmpty(const Collection* collection) { return !collection || collection->empty(); }

}  // namespace plenora::CollectionExtensions
