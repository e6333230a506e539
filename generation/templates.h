// The template: a second design drawn behind the design, made from the design or opened from a
// design file.
#pragma once

// Mirrors the template's cross-section and stores its polar form in template blocks 1 and 2.
void MirrorTemplateCrossSectionDots();
