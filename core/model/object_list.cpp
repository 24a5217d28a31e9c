/*
 * Deletes by detaching the object and dropping its owning pointer.
 */
#include "core/model/object_list.h"

namespace tabulon {

void DeleteObjectAt(TObjectList& list, size_t index)
{
    if (index >= list.Count()) return;
    list.Detach(index);
}

} // namespace tabulon
