#pragma once
// Generated driver card downloads of the demo archive's drivers, taken in as the import window
// takes in a download: kind and signatures checked, here under the test root that signed them,
// and copied into the archive, so that the main window catalogues them and its driver tabs show
// card data.

namespace qelm::showcase {

// Call after the demo archive is laid down and before the main window loads it.
void ImportDemoCardDownloads();

} // namespace qelm::showcase
