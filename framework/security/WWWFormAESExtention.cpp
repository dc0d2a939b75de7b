#include "framework/security/WWWFormAESExtention.h"

#include "framework/security/AESKey.h"
#include "framework/security/AESUtil.h"
#include "framework/security/KeyAssets.h"

namespace kitbase::security {

void WWWFormAESExtention::AddFieldAES(WebFormFields& form, std::string_view field,
                                      std::string_view value) {
    form.emplace_back(std::string(field), AESUtil::DefaultEncrypt(value));
}

void WWWFormAESExtention::AddFieldAESAll(WebFormFields& form, std::string_view field,
                                         std::string_view value) {
    const KeyAsset asset = KeyAssets::Load(AESKey::DEFAULT_NAME);
    form.emplace_back(AESUtil::Encrypt(field, asset.key, asset.iv),
                      AESUtil::Encrypt(value, asset.key, asset.iv));
}

}  // namespace kitbase::security
