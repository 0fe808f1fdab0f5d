// Made by presentation/face_metrics.py from the IPA font files; do not edit.
#pragma once

namespace pomrin::presentation {

// A face's vertical metrics in font units, and its units per em.
struct FaceMetrics {
    int unitsPerEm, ascent, descent, lineGap;
};

inline constexpr FaceMetrics kMinchoMetrics{2048, 1802, 455, 0};  // ipamp.ttf
inline constexpr FaceMetrics kGothicMetrics{2048, 1802, 401, 0};  // ipag.ttf
inline constexpr FaceMetrics kPGothicMetrics{2048, 1802, 401, 0};  // ipagp.ttf

}  // namespace pomrin::presentation
