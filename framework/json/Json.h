#pragma once
// Everything of the JSON library in one include.

#include "framework/json/ExtensionMethods.h"
#include "framework/json/IToJson.h"
#include "framework/json/JArray.h"
#include "framework/json/JCollection.h"
#include "framework/json/JObject.h"
#include "framework/json/JToken.h"
#include "framework/json/JType.h"
#include "framework/json/JValue.h"
#include "framework/json/JsonException.h"
#include "framework/json/JsonMapper.h"
#include "framework/json/JsonReader.h"
#include "framework/json/JsonToken.h"
#include "framework/json/JsonWriter.h"
