// The scenario hub's and the town's scene events and messages.
#include "content/content_set.h"

void BuildHubContent(ContentSet& set) { (void)set; }
