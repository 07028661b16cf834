// The story: the opening and the chapters' scene events, their messages.
#include "content/content_set.h"

void BuildStoryContent(ContentSet& set) { (void)set; }
