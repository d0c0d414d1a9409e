// Sign-in, sign-up with its SMS code, password reset and the customer's VAT invoice details.
#include "devserver/lib/Reply.hpp"
#include "devserver/lib/Routes.hpp"

#include <ctime>

namespace devserver {

namespace {

// Shared reply texts. Different handlers send them with different status codes and reply forms.
const char* const invalidData = "Dữ liệu không hợp lệ";
const char* const wrongCredentials = "Tên đăng nhập hoặc mật khẩu không đúng";
const char* const wrongOtp = "Mã OTP không đúng";
const char* const otpSent = "Mã OTP đã được gửi đến số điện thoại của quý khách";

// Accepts exactly ten ASCII digits starting with 0. A leading plus sign, a space or nine digits
// are refused.
bool isPhoneNumber(const std::string& text) {
    if (text.size() != 10 || text[0] != '0') return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// The current time in UTC as year-month-dayThour:minute:second with no zone suffix. Those 19
// characters fit the 32-byte buffer.
std::string nowText() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    return text;
}

// One more than the largest VatInfor ID among all customers, or 1 when there is none. A record
// without an ID counts as 0, so IDs 3 and 7 give 8.
int64_t nextVatID(const State& state) {
    int64_t next = 1;
    for (const auto& customer : state.customers) {
        auto vat = customer.record.find("VatInfor");
        if (vat != customer.record.end() && vat->is_object()) next = std::max(next, vat->value("ID", int64_t{0}) + 1);
    }
    return next;
}

// The sign-up body's fields with their JSON types; a field of another type makes the body invalid.
std::optional<nlohmann::json> signUpRecord(const nlohmann::json& body) {
    static const char* texts[] = {"Phone", "Password", "FirstName", "LastName", "FullName", "Email",
                                  "Address", "BirdthDay", "VATCompanyName", "VATTaxCode", "VATEmail", "VATAddress"};
    static const char* integers[] = {"Province", "District", "Ward", "Gender"};
    for (const char* key : texts) {
        // Null is treated like an absent field. Only a present value of the wrong JSON type
        // rejects the body.
        if (body.contains(key) && !body[key].is_null() && !body[key].is_string()) return std::nullopt;
    }
    for (const char* key : integers) {
        if (body.contains(key) && !body[key].is_null() && !body[key].is_number_integer()) return std::nullopt;
    }
    if (body.contains("isVAT") && !body["isVAT"].is_null() && !body["isVAT"].is_boolean()) return std::nullopt;

    nlohmann::json record = nlohmann::json::object();
    // Password and the VAT fields are not copied into the record. The password is stored
    // separately through setPassword.
    for (const char* key : {"Phone", "Email", "FirstName", "LastName", "FullName", "Province", "District", "Ward",
                            "Address", "BirdthDay", "Gender"}) {
        if (body.contains(key) && !body[key].is_null()) record[key] = body[key];
    }
    if (!record.contains("FullName")) {
        std::string first = body.value("FirstName", "");
        std::string last = body.value("LastName", "");
        // Built as last name then first name, e.g. FirstName "A" and LastName "B" give "B A". If
        // both are missing it ends up empty.
        record["FullName"] = last.empty() ? first : first.empty() ? last : last + " " + first;
    }
    record["Avatar"] = "";
    record["EmailVerified"] = false;
    record["PhoneVerified"] = false;
    bool wantsVAT = body.value("isVAT", false);
    record["IsVAT"] = wantsVAT;
    // VatInfor is added only when isVAT is true. Its ID, UserID and CreatedAt are filled in at
    // verification.
    if (wantsVAT) {
        record["VatInfor"] = {{"CompanyName", body.value("VATCompanyName", "")},
                              {"TaxCode", body.value("VATTaxCode", "")},
                              {"Email", body.value("VATEmail", "")},
                              {"Address", body.value("VATAddress", "")}};
    }
    return record;
}

void login(const httplib::Request& request, httplib::Response& response, State& state) {
    auto body = bodyObject(request);
    auto userName = body ? stringField(*body, "Username") : std::nullopt;
    auto password = body ? stringField(*body, "Password") : std::nullopt;
    // Missing or non-string fields give 400. Bad credentials get a 200 reply with a message
    // instead.
    if (!userName || !password) return replyMessage(response, 400, invalidData);
    Customer* customer = state.customerByLogin(*userName);
    // An unknown user, an empty password and a wrong password all get the same reply.
    if (!customer || password->empty() || !State::checkPassword(*customer, *password)) {
        return replyMessage(response, 200, wrongCredentials);
    }
    nlohmann::json answer = customer->record;
    // The token goes on a copy of the record, so the stored customer is unchanged.
    answer["Token"] = state.issueToken(customer->id());
    replyJSON(response, 200, answer);
}

// Nothing is stored as a customer here. The validated record and its password wait inside the OTP
// challenge until verify accepts the code.
void signUp(const httplib::Request& request, httplib::Response& response, State& state) {
    auto body = bodyObject(request);
    auto record = body ? signUpRecord(*body) : std::nullopt;
    if (!record) return replyMessage(response, 400, invalidData);
    std::string phone = record->value("Phone", "");
    std::string password = body->value("Password", "");
    if (!isPhoneNumber(phone)) return replyMessage(response, 400, "Số điện thoại không hợp lệ");
    if (password.empty()) return replyMessage(response, 400, "Mật khẩu không hợp lệ");
    // Checks run in a fixed order: phone format, then password, then duplicate phone, email and
    // area. The first failure sets the reply.
    if (state.customerByPhone(phone)) return replyMessage(response, 400, "Số điện thoại đã được đăng ký");
    if (state.customerByEmail(record->value("Email", ""))) return replyMessage(response, 400, "Email đã được đăng ký");
    // The record names its area as a signed-in customer's does; an area that does not exist is refused.
    if (!state.shop.nameAreas(*record)) return replyMessage(response, 400, "Địa chỉ không hợp lệ");

    OtpChallenge challenge;
    challenge.purpose = OtpChallenge::Purpose::signUp;
    challenge.phone = phone;
    challenge.pending.record = std::move(*record);
    State::setPassword(challenge.pending, password);
    // Returns the key that takeChallenge later looks up in state.challenges.
    std::string refKey = state.sendOtp(std::move(challenge));
    replyJSON(response, 200, {{"RefKey", refKey}, {"OTPLength", State::otpLength}, {"Message", otpSent}});
}

// The challenge the body's "RefKey" and "OTP" answer correctly, or nothing.
std::optional<OtpChallenge> takeChallenge(const nlohmann::json& body, OtpChallenge::Purpose purpose, State& state) {
    auto refKey = stringField(body, "RefKey");
    auto otp = stringField(body, "OTP");
    if (!refKey || !otp) return std::nullopt;
    auto found = state.challenges.find(*refKey);
    if (found == state.challenges.end() || found->second.purpose != purpose || found->second.otp != *otp) {
        return std::nullopt;
    }
    OtpChallenge challenge = std::move(found->second);
    state.challenges.erase(found);
    return challenge;
}

void verify(const httplib::Request& request, httplib::Response& response, State& state) {
    auto body = bodyObject(request);
    if (!body) return replyText(response, 400, invalidData);
    auto challenge = takeChallenge(*body, OtpChallenge::Purpose::signUp, state);
    if (!challenge) return replyText(response, 400, wrongOtp);
    // The phone is checked again because another sign-up with the same phone may have been
    // verified meanwhile. This challenge is already used up at this point.
    if (state.customerByPhone(challenge->phone)) return replyText(response, 400, "Số điện thoại đã được đăng ký");
    Customer customer = std::move(challenge->pending);
    // Customer IDs are assigned only at verification, so unverified sign-ups never use one.
    customer.record["ID"] = state.nextCustomerID();
    customer.record["PhoneVerified"] = true;
    if (customer.record.contains("VatInfor")) {
        // This runs before push_back, so the new customer's own VatInfor is not counted in the
        // scan.
        customer.record["VatInfor"]["ID"] = nextVatID(state);
        customer.record["VatInfor"]["UserID"] = customer.record["ID"];
        customer.record["VatInfor"]["CreatedAt"] = nowText();
    }
    state.customers.push_back(std::move(customer));
    replyText(response, 200, "Xác thực thành công");
}

void resetPassword(const httplib::Request& request, httplib::Response& response, State& state) {
    // The phone comes from the query string. A missing parameter matches no customer and gets 400.
    std::string phone = request.get_param_value("phone");
    Customer* customer = state.customerByPhone(phone);
    if (!customer) return replyMessage(response, 400, "Số điện thoại chưa được đăng ký");
    OtpChallenge challenge;
    challenge.purpose = OtpChallenge::Purpose::resetPassword;
    challenge.phone = phone;
    // A reset challenge carries only the phone. The matching customer is looked up again when it
    // is answered.
    std::string refKey = state.sendOtp(std::move(challenge));
    replyJSON(response, 200, {{"RefKey", refKey}, {"OTPLength", State::otpLength}, {"Message", otpSent}});
}

void resetPasswordComplete(const httplib::Request& request, httplib::Response& response, State& state) {
    auto body = bodyObject(request);
    auto password = body ? stringField(*body, "Password") : std::nullopt;
    if (!password) return replyText(response, 400, invalidData);
    // The password is checked before takeChallenge, so an invalid password does not use up the
    // OTP.
    if (password->empty()) return replyText(response, 400, "Mật khẩu không hợp lệ");
    auto challenge = takeChallenge(*body, OtpChallenge::Purpose::resetPassword, state);
    if (!challenge) return replyText(response, 400, wrongOtp);
    Customer* customer = state.customerByPhone(challenge->phone);
    if (!customer) return replyText(response, 400, "Số điện thoại chưa được đăng ký");
    State::setPassword(*customer, *password);
    // Sessions signed in with the old password end with it.
    state.revokeTokens(customer->id());
    replyText(response, 200, "Đổi mật khẩu thành công");
}

void editVAT(const httplib::Request& request, httplib::Response& response, State& state) {
    // On failure authorizedCustomer is given the response, so this handler returns without writing
    // one.
    Customer* customer = authorizedCustomer(request, response, state);
    if (!customer) return;
    auto body = bodyObject(request);
    if (!body || !body->contains("isVAT") || !(*body)["isVAT"].is_boolean()) return replyText(response, 400, invalidData);
    auto company = stringField(*body, "VATCompanyName");
    auto taxCode = stringField(*body, "VATTaxCode");
    auto email = stringField(*body, "VATEmail");
    auto address = stringField(*body, "VATAddress");
    // All four fields must be strings, though empty strings are accepted.
    if (!company || !taxCode || !email || !address) return replyText(response, 400, invalidData);
    customer->record["IsVAT"] = (*body)["isVAT"].get<bool>();
    // VatInfor is replaced whole with a fresh ID, even when isVAT is false. The scan includes this
    // customer's old entry, so the new ID is always higher than the old one.
    customer->record["VatInfor"] = {{"ID", nextVatID(state)}, {"UserID", customer->id()}, {"CompanyName", *company},
                                    {"TaxCode", *taxCode},    {"Email", *email},          {"Address", *address},
                                    {"CreatedAt", nowText()}};
    replyText(response, 200, "Cập nhật thông tin xuất hóa đơn thành công");
}

}  // namespace

// Sign-in, sign-up and reset start with POST, while reset completion and VAT edits use PUT.
void addAccountRoutes(Router& router) {
    router.post("/Authenticate/Login", login);
    router.post("/customer/create", signUp);
    router.post("/customer/verify", verify);
    router.post("/customer/resetPassword", resetPassword);
    router.put("/customer/resetPassword/complete", resetPasswordComplete);
    router.put("/customer/vat", editVAT);
}

}  // namespace devserver
