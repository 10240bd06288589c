#pragma once
// Return loss and VSWR: the two forms of one reflection, converted by one formula for
// every trace, partner row and power-meter reading.

// VSWR of a return loss in dB given as a loss (20 dB, which a trace holds as -20 dB,
// gives 1.222): (1 + rho) / (1 - rho) with rho = 10^(-loss / 20). A loss of 0 dB or
// less (total reflection, or a reflected power read above the forward one) has no
// finite VSWR: +infinity. An infinite loss (no reflection) gives 1; NaN stays NaN.
double vswr_of_return_loss(double return_loss_db);
