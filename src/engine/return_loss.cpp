#include "engine/return_loss.h"

#include <cmath>
#include <limits>

double vswr_of_return_loss(double return_loss_db)
{
    const double rho = std::pow(10.0, -return_loss_db / 20.0);
    // Tested this way round so that NaN falls through to the formula and stays NaN.
    if (rho >= 1.0)
        return std::numeric_limits<double>::infinity();
    return (1.0 + rho) / (1.0 - rho);
}
