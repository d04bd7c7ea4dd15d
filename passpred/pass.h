// From the closest point of each revolution to the predictions worth listing.
#pragma once

#include <functional>

#include "passpred/element_file.h"
#include "passpred/magnitude_table.h"
#include "passpred/prediction_store.h"
#include "passpred/run_control.h"
#include "passpred/run_state.h"

namespace passpred {

/// Takes each prediction as it is found.
using PredictionSink = std::function<void(Prediction)>;

/// Hands `store` every point that `run` wants listed of the passes of one satellite in the time
/// window of `day`. Passes come in order of time; within one, the closest point comes first, then
/// the points before it and then those after it, each side going outward.
void predictPasses(const ElementRecord& elements, const RunControl& run, const RunState& day,
                   const MagnitudeTable& magnitudes, const PredictionSink& store);

/// By how many minutes, up to 29.9, drag may have put a satellite off its time `sinceEpoch` days
/// from the epoch of its elements. `period` is in days.
float timeUncertainty(float halfNdot, float eccentricity, float period, float sinceEpoch);

/// The nearest tenth, 0 to 9, of the revolution that is under way after `revolutions`.
int revolutionTenth(float revolutions);

}  // namespace passpred
