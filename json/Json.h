#pragma once
// Everything of the JSON library in one include.

#include "json/ExtensionMethods.h"
#include "json/IToJson.h"
#include "json/JArray.h"
#include "json/JCollection.h"
#include "json/JObject.h"
#include "json/JToken.h"
#include "json/JType.h"
#include "json/JValue.h"
#include "json/JsonException.h"
#include "json/JsonMapper.h"
#include "json/JsonReader.h"
#include "json/JsonToken.h"
#include "json/JsonWriter.h"
