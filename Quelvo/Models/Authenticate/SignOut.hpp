#pragma once

namespace quelvo {

// The customer leaves on this device: the host hears of the sign-out (when it listens), the cart
// lines go, and so does everything cached for the customer (addresses, vouchers, the applied
// voucher). Nothing is sent to the server, and the session's record stays until the host calls
// clearUserQuelvo().
void signOutOnDevice();

}  // namespace quelvo
