#include "Apca.h"

#include <cmath>
#include <cstdlib>

namespace colour {
namespace {

// APCA-W3 0.0.98G-4g. The screen luminance estimate is a plain 2.4 power
// of each channel (no linear toe, unlike sRGB's), weighted by the sRGB
// primaries' luminances.
constexpr double kMainTrc = 2.4;
constexpr double kRedWeight = 0.2126729;
constexpr double kGreenWeight = 0.7151522;
constexpr double kBlueWeight = 0.0721750;

// Exponents for normal polarity (dark text on light) and reverse.
constexpr double kNormalBackground = 0.56;
constexpr double kNormalText = 0.57;
constexpr double kReverseText = 0.62;
constexpr double kReverseBackground = 0.65;

// Near black the estimate is lifted by a soft clamp, for the flare of a
// real screen.
constexpr double kBlackThreshold = 0.022;
constexpr double kBlackClamp = 1.414;

constexpr double kScale = 1.14;
constexpr double kLowOffset = 0.027;
constexpr double kLowClip = 0.1;
constexpr double kDeltaYMin = 0.0005;

double screenLuminance(ColourRef c)
{
    auto channel = [](int value) { return std::pow(value / 255.0, kMainTrc); };
    const double y = kRedWeight * channel(redOf(c)) + kGreenWeight * channel(greenOf(c))
                   + kBlueWeight * channel(blueOf(c));
    return y >= kBlackThreshold ? y : y + std::pow(kBlackThreshold - y, kBlackClamp);
}

} // namespace

ApcaContrast apcaContrastOf(ColourRef text, ColourRef background)
{
    const double yText = screenLuminance(text);
    const double yBackground = screenLuminance(background);
    if (std::abs(yBackground - yText) < kDeltaYMin)
        return {};

    double lc = 0.0;
    if (yBackground > yText) {
        const double sapc = (std::pow(yBackground, kNormalBackground) - std::pow(yText, kNormalText)) * kScale;
        lc = sapc < kLowClip ? 0.0 : sapc - kLowOffset;
    } else {
        const double sapc = (std::pow(yBackground, kReverseBackground) - std::pow(yText, kReverseText)) * kScale;
        lc = sapc > -kLowClip ? 0.0 : sapc + kLowOffset;
    }
    return ApcaContrast{lc * 100.0};
}

std::string lcText(double lc)
{
    // Tenths, cut towards zero; the allowance keeps a figure that lands a
    // hair under a whole tenth through rounding in the sums from showing
    // one tenth less, as the WCAG ratio's text does.
    const double magnitude = std::abs(lc);
    const auto tenths = static_cast<long long>(std::floor(magnitude * 10.0 + 1e-9));
    const bool negative = lc < 0 && tenths > 0;
    return (negative ? "-" : "") + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

} // namespace colour
