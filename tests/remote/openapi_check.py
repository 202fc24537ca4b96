"""Checks answers of the remote service against its OpenAPI file: the documented status of the path and
method, and the JSON body against that answer's schema (JSON Schema 2020-12, as OpenAPI 3.1 uses it)."""

import json
import urllib.parse

import jsonschema
import yaml


class OpenApi:
    def __init__(self, path):
        with open(path) as f:
            self.document = yaml.safe_load(f)
        self.checked = set()

    def resolve(self, node):
        """`node` with every "$ref" replaced by what it names in the document."""
        if isinstance(node, dict):
            if "$ref" in node:
                target = self.document
                for part in node["$ref"].lstrip("#/").split("/"):
                    target = target[part]
                return self.resolve(target)
            return {key: self.resolve(value) for key, value in node.items()}
        if isinstance(node, list):
            return [self.resolve(item) for item in node]
        return node

    def check(self, method, url, status, headers, body):
        """Raises AssertionError when the answer is not one the file describes."""
        path = urllib.parse.urlsplit(url).path
        operation = self.document["paths"].get(path, {}).get(method.lower())
        if operation is None:
            raise AssertionError("%s %s is not in the OpenAPI file" % (method, path))
        answer = operation["responses"].get(str(status))
        if answer is None:
            raise AssertionError("%s %s answered %d, which the OpenAPI file does not list" % (method, path, status))
        answer = self.resolve(answer)
        content = answer.get("content", {})
        media = headers.get("content-type", "").split(";")[0]
        if media not in content:
            raise AssertionError("%s %s %d answered %s, not %s" % (method, path, status, media, list(content)))
        if media == "application/json":
            jsonschema.validate(json.loads(body), content[media]["schema"],
                                cls=jsonschema.Draft202012Validator,
                                format_checker=jsonschema.Draft202012Validator.FORMAT_CHECKER)
        for name in answer.get("headers", {}):
            if name.lower() not in headers:
                raise AssertionError("%s %s %d lacks the header %s" % (method, path, status, name))
        self.checked.add((method.upper(), path, status))
