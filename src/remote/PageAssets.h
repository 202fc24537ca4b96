// The page's files, compiled into the program (src/remote/page): each is a route of its own with its
// type, so a request's path never reaches a file system. "/" and its files need a login; the login
// page and what it uses do not.
#pragma once

class RemoteServer;

void addPageAssets(RemoteServer& server);
