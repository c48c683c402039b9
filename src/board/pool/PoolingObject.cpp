/*
 * Keeps the taken flag and the node's active state in step for pooled objects.
 */
#include "board/pool/PoolingObject.h"

#include "engine/core/Node.h"

namespace plenora {

void PoolingObject::OnCollect() {
  isUsing = true;
  if (GetNode()) GetNode()->SetActive(true);
}

void PoolingObject::OnRelease() {
  isUsing = false;
  if (GetNode()) GetNode()->SetActive(false);
}

}  // namespace plenora
