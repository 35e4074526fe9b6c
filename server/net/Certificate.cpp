#include "net/Certificate.h"

#include "store/WholeFile.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <ctime>
#include <functional>
#include <memory>
#include <stdexcept>

namespace fretzel::server {
namespace {

constexpr int VALID_DAYS = 20 * 365;

template <typename Object, typename Release>
std::unique_ptr<Object, Release> owned(Object* object, Release release) {
    return {object, release};
}

void require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("cannot make a certificate");
}

void addExtension(X509* certificate, int id, const char* value) {
    const auto extension = owned(X509V3_EXT_conf_nid(nullptr, nullptr, id, value), X509_EXTENSION_free);
    require(extension && X509_add_ext(certificate, extension.get(), -1));
}

void describeAndSign(X509* certificate, EVP_PKEY* key) {
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* commonName = reinterpret_cast<const unsigned char*>("Fretzel local server");
    require(X509_set_version(certificate, X509_VERSION_3) &&
            ASN1_INTEGER_set_int64(X509_get_serialNumber(certificate), std::time(nullptr)) &&
            X509_time_adj_ex(X509_getm_notBefore(certificate), -1, 0, nullptr) &&
            X509_time_adj_ex(X509_getm_notAfter(certificate), VALID_DAYS, 0, nullptr) &&
            X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
            X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key));
    addExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1");
    // The application trusts this certificate, so it must not be able to vouch for any other.
    addExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    require(X509_sign(certificate, key, EVP_sha256()) > 0);
}

void writePem(const std::filesystem::path& path, const std::function<int(BIO*)>& print) {
    const auto memory = owned(BIO_new(BIO_s_mem()), BIO_free);
    require(memory && print(memory.get()));
    char* text = nullptr;
    const auto size = std::size_t(BIO_get_mem_data(memory.get(), &text));
    writeWholeFile(path, {text, size});
}

} // namespace

Certificate Certificate::in(const std::filesystem::path& folder) {
    Certificate files{folder / "certificate.pem", folder / "key.pem"};
    if (exists(files.file) && exists(files.keyFile))
        return files;

    const auto key = owned(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = owned(X509_new(), X509_free);
    require(key && certificate);
    describeAndSign(certificate.get(), key.get());

    // In this order a kill never leaves a certificate beside a key that is not its own.
    remove(files.file);
    writePem(files.keyFile, [&](BIO* out) {
        return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    writePem(files.file, [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
    return files;
}

} // namespace fretzel::server
