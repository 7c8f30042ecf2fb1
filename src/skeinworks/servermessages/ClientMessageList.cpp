#include "ClientMessageList.h"

#include "RESTRequestMessage.h"
#include "RESTResponseMessage.h"

namespace Skein::Generated {

const std::vector<std::type_index>& ClientMessageList::orderedMessageTypes() {
    static const std::vector<std::type_index> types{
        typeid(ServerObjects::RESTRequestMessage),
        typeid(ServerObjects::RESTResponseMessage),
    };
    return types;
}

}  // namespace Skein::Generated
