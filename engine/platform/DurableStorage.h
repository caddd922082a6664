#pragma once

namespace engine {

/// Makes the files written so far outlive the program. On a desktop a synced write already
/// has; in a browser the files live in memory and are copied to the page's IndexedDB store
/// (in the background: the copy finishes after this returns).
void SyncDurableStorage();

}  // namespace engine
